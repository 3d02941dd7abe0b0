// The system clipboard: what a copy puts there, and what this or another program put there.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct ClipboardForm {
    std::string type;  // a MIME type
    std::vector<uint8_t> bytes;
};

// Replaces the clipboard's content: each form under its type, and `text` as plain text.
void putOnClipboard(const std::vector<ClipboardForm>& forms, const std::u32string& text);

// What the clipboard holds now: its MIME types, whether one is an image the image library reads, whether it
// holds text. Kept until the clipboard changes, so it may be asked after every event.
struct ClipboardOffer {
    std::vector<std::string> types;
    bool image = false;
    bool text = false;
    // The addresses of a copied file list (text/uri-list): each local file's path, "" for any other address.
    std::vector<std::string> files;
};
const ClipboardOffer& clipboardOffer();
// The bytes of one type; empty when it is not there.
std::vector<uint8_t> clipboardBytes(const std::string& type);
// The image as a file: as offered, where that is a format the image library reads (PNG first), else encoded as
// PNG; empty without one.
std::vector<uint8_t> clipboardImage();
std::u32string clipboardText();
