/*
 * Wraps one screen in a document with both ROM sets, upper first.
 */
#include "document/document.h"

#include <utility>

Document documentOfScreen(Screen screen) {
    Document document;
    document.screens.push_back(std::move(screen));
    document.characterSets = {romCharacterSet(CharsetUpper), romCharacterSet(CharsetLower)};
    return document;
}
