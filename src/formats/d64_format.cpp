#include "formats/d64_format.h"

#include "formats/prg_format.h"

namespace {

constexpr int32_t TrackCount = 35;
constexpr int32_t SectorBytes = 256;
constexpr int32_t DataBytesPerSector = 254;  // after the link to the next sector
constexpr int32_t DirectoryTrack = 18;
constexpr int32_t Interleave = 10;            // as the 1541's DOS spaces a file's sectors
constexpr uint8_t ShiftedSpace = 0xA0;        // pads names on a Commodore disk
constexpr uint8_t FileTypeClosedPrg = 0x82;

int32_t sectorsOnTrack(int32_t track) { return track <= 17 ? 21 : track <= 24 ? 19 : track <= 30 ? 18 : 17; }

int32_t sectorOffset(int32_t track, int32_t sector) {
    int32_t offset = 0;
    for (int32_t before = 1; before < track; ++before) offset += sectorsOnTrack(before);
    return (offset + sector) * SectorBytes;
}

struct Disk {
    Bytes image = Bytes(D64ImageSize, 0);
    bool used[TrackCount + 1][21] = {};
};

// Tracks nearest the directory first, as the DOS fills a disk: 17 down to 1, then 19 up to 35.
bool allocateSector(Disk& disk, int32_t& track, int32_t& sector) {
    int32_t previous = track == 0 ? -Interleave : sector;
    const int32_t startTrack = track == 0 ? DirectoryTrack - 1 : track;
    for (int32_t candidate = startTrack; candidate >= 1 && candidate <= TrackCount;) {
        const int32_t count = sectorsOnTrack(candidate);
        for (int32_t step = 0; step < count; ++step) {
            const int32_t wanted = (previous + Interleave + step) % count;
            if (!disk.used[candidate][wanted]) {
                disk.used[candidate][wanted] = true;
                track = candidate;
                sector = wanted;
                return true;
            }
        }
        candidate = candidate < DirectoryTrack ? (candidate == 1 ? DirectoryTrack + 1 : candidate - 1) : candidate + 1;
        previous = -Interleave;
    }
    return false;
}

// Writes the file's sector chain and returns its first track and sector and its length in blocks; 0 when
// the disk has no room for it.
int32_t writeFile(Disk& disk, const Bytes& file, int32_t& firstTrack, int32_t& firstSector) {
    int32_t track = 0, sector = 0;
    if (!allocateSector(disk, track, sector)) return 0;
    firstTrack = track;
    firstSector = sector;
    int32_t blocks = 0;
    for (size_t done = 0;; done += DataBytesPerSector) {
        ++blocks;
        const int32_t offset = sectorOffset(track, sector);
        const size_t length = std::min<size_t>(DataBytesPerSector, file.size() - done);
        std::copy(file.begin() + done, file.begin() + done + length, disk.image.begin() + offset + 2);
        if (done + length >= file.size()) {
            disk.image[offset] = 0;                           // the last sector: no next one,
            disk.image[offset + 1] = uint8_t(length + 1);     // and the index of its last byte
            return blocks;
        }
        if (!allocateSector(disk, track, sector)) return 0;
        disk.image[offset] = uint8_t(track);
        disk.image[offset + 1] = uint8_t(sector);
    }
}

void writeName(Bytes& image, int32_t offset, const std::string& name) {
    for (int32_t index = 0; index < 16; ++index)
        image[offset + index] = index < int32_t(name.size()) ? uint8_t(name[index]) : ShiftedSpace;
}

}  // namespace

std::string diskFileName(const std::string& outputName) {
    const std::string stem = outputName == "-" ? std::string() : fileStem(outputName);
    std::string name;
    for (const char character : stem) {
        if (name.size() == 16) break;
        const unsigned char c = static_cast<unsigned char>(character);
        // Quotes end a name in LOAD; * ? , : = are patterns and separators in the drive's commands.
        const bool unsafe = c < 0x20 || c > 0x7A || (c > 0x5D && c < 0x61) || c == '\\' ||
                            std::string("\"*?,:=").find(char(c)) != std::string::npos;
        name += unsafe ? '-' : (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : char(c);
    }
    return name.empty() ? "PICTURE" : name;
}

Bytes exportD64(const Picture& picture, const ConvertOptions& options) {
    Disk disk;
    disk.used[DirectoryTrack][0] = disk.used[DirectoryTrack][1] = true;
    int32_t fileTrack = 0, fileSector = 0;
    const int32_t blocks = writeFile(disk, exportPrg(picture, options), fileTrack, fileSector);
    if (blocks == 0) return {};  // no room on the disk: no image rather than a broken one
    const std::string name = diskFileName(options.outputName);

    const int32_t directory = sectorOffset(DirectoryTrack, 1);
    disk.image[directory] = 0;
    disk.image[directory + 1] = 0xFF;
    disk.image[directory + 2] = FileTypeClosedPrg;
    disk.image[directory + 3] = uint8_t(fileTrack);
    disk.image[directory + 4] = uint8_t(fileSector);
    writeName(disk.image, directory + 5, name);
    disk.image[directory + 30] = uint8_t(blocks);
    disk.image[directory + 31] = uint8_t(blocks >> 8);

    Bytes& image = disk.image;
    const int32_t bam = sectorOffset(DirectoryTrack, 0);
    image[bam] = DirectoryTrack;
    image[bam + 1] = 1;
    image[bam + 2] = 'A';  // the 1541's disk format
    for (int32_t track = 1; track <= TrackCount; ++track) {
        const int32_t entry = bam + 4 * track;
        int32_t free = 0;
        for (int32_t sector = 0; sector < sectorsOnTrack(track); ++sector)
            if (!disk.used[track][sector]) {
                ++free;
                image[entry + 1 + sector / 8] |= uint8_t(1 << (sector % 8));
            }
        image[entry] = uint8_t(free);
    }
    writeName(image, bam + 0x90, name);
    const uint8_t tail[] = {ShiftedSpace, ShiftedSpace, 'T', 'G', ShiftedSpace, '2', 'A',
                            ShiftedSpace, ShiftedSpace, ShiftedSpace, ShiftedSpace};
    std::copy(std::begin(tail), std::end(tail), image.begin() + bam + 0xA0);
    return image;
}
