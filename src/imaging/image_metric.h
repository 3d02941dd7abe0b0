// What an image conversion minimises: the perceptual measure (imaging/perceptual_measure.h) or squared RGB error.
#pragma once
#include <cstdint>

enum ImageMetric : int32_t { MetricPerceptual, MetricRgb };
