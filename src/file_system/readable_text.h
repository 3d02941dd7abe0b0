// Text for people to read: bytes from the system (file names above all) shown without loss.
#pragma once
#include <string>

// The text with every valid UTF-8 sequence kept and every other byte written as \xNN (upper-case hex),
// so a name that is not UTF-8 shows as it was given instead of with replacement characters.
std::string readableText(const std::string& bytes);

// readableText with control characters (C0, DEL and C1, escapes among them) written as \xNN too, so
// that nothing in it can break a line or drive a terminal.
std::string readableLine(const std::string& bytes);

// The most characters a quote of a name or of a file's content takes in a message.
constexpr size_t QuoteLimit = 200;

// Bytes from a file or the command line, quoted in a one-line message: readableLine, cut with "…" when
// it is longer than QuoteLimit characters.
std::string quotedText(const std::string& bytes);
