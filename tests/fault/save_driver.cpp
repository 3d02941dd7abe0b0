// The editor's own load and save on the fake platform, as a program of its own for the fault tests:
//   tegrel_save_driver IN OUT
// loads IN as a drop does, then writes the picture to OUT as Save does once its questions are answered,
// and prints every message the editor showed. Exit status 0: saved; 1: a save message; 2: a load
// message (nothing saved; the next line says whether the picture stayed as it was).
#include <cstdio>
#include <cstring>
#include <vector>

#include "file/file_commands.h"
#include "app/loaded_files.h"
#include "app/event_loop.h"
#include "file/raw_text_file.h"
#include "app/editor_session.h"
#include "support/picture_image.h"
#include "support/program_fixture.h"

static std::vector<uint8_t> pictureNow() {
    std::vector<uint8_t> picture = currentImage();
    picture.push_back(uint8_t(shownScreen(session).background));
    return picture;
}

static void printMessages() {
    for (const FakeMessage& message : fake.messages)
        std::printf("%s: %s\n", message.caption.c_str(), message.text.c_str());
}

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s IN OUT\n", argv[0]);
        return 64;
    }
    startFakeProgram();
    const std::vector<uint8_t> before = pictureNow();
    installLoadedFile(session, loadScreenFile(session, argv[1]));
    finishEvent();
    if (!fake.messages.empty()) {
        printMessages();
        std::printf("picture %s\n", pictureNow() == before ? "unchanged" : "changed");
        return 2;
    }
    writeScreenFile(session, shownScreen(session), argv[2]);
    printMessages();
    return fake.messages.empty() ? 0 : 1;
}
