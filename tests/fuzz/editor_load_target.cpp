// A libFuzzer target for the editor's picture load on the headless platform: any bytes as a file given
// to loadScreenFile. A 2001-byte file becomes the picture; any other leaves the picture as it was, with
// a message.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "file/raw_text_file.h"
#include "app/loaded_files.h"
#include "app/event_loop.h"
#include "app/editor_session.h"
#include "support/picture_image.h"
#include "support/program_fixture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = [] {
        startFakeProgram();
        return "/tmp/tegrel-fuzz-load-" + std::to_string(getpid()) + ".rawtext";
    }();
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) std::abort();
    uint8_t before[PictureImageBytes];
    std::memcpy(before, currentImage().data(), PictureImageBytes);
    fake.messages.clear();
    installLoadedFile(session, loadScreenFile(session, path));
    finishEvent();
    unlink(path.c_str());
    const bool picture = size == size_t(RawTextFileSize);
    const uint8_t* expected = picture ? data : before;
    if (std::memcmp(currentImage().data(), expected, PictureImageBytes) != 0 || fake.messages.empty() == !picture) std::abort();
    if (picture && shownScreen(session).background != data[PictureImageBytes]) std::abort();
    return 0;
}
