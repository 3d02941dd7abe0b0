#include "convert/command_line_options.h"

#include <getopt.h>

#include <cerrno>
#include <cstdlib>

#include "formats/code_sets.h"
#include "formats/image_format.h"

enum OptionKey : int {
    OptionFrom = 256, OptionTo, OptionCharset, OptionBorder, OptionSyntax, OptionDataOnly, OptionColour,
    OptionBackground, OptionScale, OptionWithBorder, OptionFrame, OptionThumbnail, OptionVersion, OptionMetric, OptionCodes,
    OptionTerminal, OptionNoScroll,
};

static const struct option LongOptions[] = {
    {"from", required_argument, nullptr, OptionFrom},
    {"to", required_argument, nullptr, OptionTo},
    {"directory", required_argument, nullptr, 'd'},
    {"charset", required_argument, nullptr, OptionCharset},
    {"border", required_argument, nullptr, OptionBorder},
    {"syntax", required_argument, nullptr, OptionSyntax},
    {"data-only", no_argument, nullptr, OptionDataOnly},
    {"colour", required_argument, nullptr, OptionColour},
    {"color", required_argument, nullptr, OptionColour},
    {"background", required_argument, nullptr, OptionBackground},
    {"scale", required_argument, nullptr, OptionScale},
    {"with-border", no_argument, nullptr, OptionWithBorder},
    {"frame", required_argument, nullptr, OptionFrame},
    {"metric", required_argument, nullptr, OptionMetric},
    {"codes", required_argument, nullptr, OptionCodes},
    {"terminal", no_argument, nullptr, OptionTerminal},
    {"no-scroll", no_argument, nullptr, OptionNoScroll},
    {"thumbnail", required_argument, nullptr, OptionThumbnail},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, OptionVersion},
    {nullptr, 0, nullptr, 0},
};

// A whole decimal number within [low, high]; otherwise a usage error naming the option.
static int32_t numberOption(ConvertRequest& request, const char* option, const char* text, int32_t low, int32_t high) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (*text == '\0' || *end != '\0' || errno != 0 || value < low || value > high) {
        if (request.usageError.empty())
            request.usageError = std::string("--") + option + " takes a number from " + std::to_string(low) + " to " +
                                 std::to_string(high) + ", not '" + text + "'";
        return low;
    }
    return int32_t(value);
}

static void choiceError(ConvertRequest& request, const char* option, const char* text, const char* choices) {
    if (request.usageError.empty())
        request.usageError = std::string("--") + option + " takes " + choices + ", not '" + text + "'";
}

ConvertRequest parseConvertCommandLine(int argc, char** argv) {
    ConvertRequest request;
    optind = 0;  // start afresh, also when called again in one process
    opterr = 0;
    int key;
    int longIndex = -1;
    while ((key = getopt_long(argc, argv, ":d:h", LongOptions, &longIndex)) != -1) {
        const std::string value = optarg != nullptr ? optarg : "";
        if (longIndex >= 0 && key != ':' && key != '?') request.given.push_back(LongOptions[longIndex].name);
        longIndex = -1;
        switch (key) {
        case OptionFrom: request.from = value; break;
        case OptionTo: request.to = value; break;
        case 'd': request.directory = value; break;
        case OptionCharset:
            if (value == "upper") request.options.charset = CharsetUpper;
            else if (value == "lower") request.options.charset = CharsetLower;
            else choiceError(request, "charset", optarg, "upper or lower");
            break;
        case OptionBorder: request.options.border = numberOption(request, "border", optarg, 0, 15); break;
        case OptionSyntax:
            if (value == "acme") request.options.syntax = SyntaxAcme;
            else if (value == "64tass") request.options.syntax = Syntax64tass;
            else if (value == "ca65") request.options.syntax = SyntaxCa65;
            else choiceError(request, "syntax", optarg, "acme, 64tass or ca65");
            break;
        case OptionDataOnly: request.options.dataOnly = true; break;
        case OptionColour: request.options.colour = numberOption(request, "colour", optarg, 0, 15); break;
        case OptionBackground: request.options.background = numberOption(request, "background", optarg, 0, 15); break;
        case OptionScale: request.options.scale = numberOption(request, "scale", optarg, 1, 8); break;
        case OptionWithBorder: request.options.withBorder = true; break;
        case OptionThumbnail:
            request.options.thumbnail = numberOption(request, "thumbnail", optarg, MinThumbnailSize, MaxThumbnailSize);
            break;
        case OptionFrame: request.options.frame = numberOption(request, "frame", optarg, 0, 1 << 30); break;
        case OptionMetric:
            if (value == "perceptual") request.options.metric = MetricPerceptual;
            else if (value == "rgb") request.options.metric = MetricRgb;
            else choiceError(request, "metric", optarg, "perceptual or rgb");
            break;
        case OptionCodes:
            if (!parseCodeList(value, request.options.codes))
                choiceError(request, "codes", optarg,
                            "screen codes 0..255, ranges of them and the sets all, graphics and blocks, separated by "
                            "commas (32,160,64-127)");
            else if (request.options.codes.none() && request.usageError.empty())
                request.usageError = "--codes leaves no screen code to draw with";
            break;
        case OptionTerminal: request.options.terminal = true; break;
        case OptionNoScroll: request.options.noScroll = true; break;
        case 'h': request.help = true; break;
        case OptionVersion: request.version = true; break;
        case ':':
            if (request.usageError.empty()) request.usageError = std::string("option '") + argv[optind - 1] + "' needs a value";
            break;
        default:
            if (request.usageError.empty()) request.usageError = std::string("unknown option '") + argv[optind - 1] + "'";
            break;
        }
    }
    for (int index = optind; index < argc; ++index) request.operands.push_back(argv[index]);
    return request;
}
