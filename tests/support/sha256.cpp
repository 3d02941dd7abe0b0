#include "support/sha256.h"

#include "support/run_process.h"

// coreutils' sha256sum reads the bytes on standard input and prints the digest first.
std::string sha256Hex(const uint8_t* data, size_t size) {
    const ProcessResult result =
        runProcess({"sha256sum"}, std::string(reinterpret_cast<const char*>(data), size));
    if (result.status != 0) return "sha256sum failed: " + result.errors;
    return result.output.substr(0, 64);
}
