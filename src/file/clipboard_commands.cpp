/*
 * Moves the editor's selection to the system clipboard in three forms and turns the clipboard's
 * offer back into a brush. canPaste and pasteCommand check the same sources: cells, image, one
 * importable file, then text. Paste tries each in turn and uses the first one that gives cells.
 */
#include "file/clipboard_commands.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "convert/format_table.h"
#include "file/import_export.h"
#include "file_system/readable_text.h"
#include "formats/cell_block_format.h"
#include "formats/cell_text.h"
#include "formats/image_format.h"
#include "model/brush.h"
#include "model/editing_session.h"
#include "model/selection.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/window.h"

static bool offers(const ClipboardOffer& offer, const std::string& type) {
    return std::find(offer.types.begin(), offer.types.end(), type) != offer.types.end();
}

bool canCopy(const EditingSession& session) { return session.selection.present; }

// A file copied in a file manager is pasted as Import reads it: one local file of a format Import reads.
// Any other list of addresses (several files, a remote one) is nothing to paste, also as text.
static bool pastesFile(const ClipboardOffer& offer) {
    // The list must hold exactly one non-empty path, and that path's extension must name a format
    // that has an importer.
    if (offer.files.size() != 1 || offer.files[0].empty()) return false;
    const FileFormat* format = formatOfPath(offer.files[0]);
    return format != nullptr && format->importFile != nullptr;
}

bool canPaste() {
    const ClipboardOffer& offer = clipboardOffer();
    return offers(offer, CellBlockType) || offer.image || pastesFile(offer) || (offer.text && offer.files.empty());
}

void copyCommand(const EditingSession& session) {
    const CellBlock cells = selectedCells(session);
    if (cellBlockEmpty(cells)) return;
    // The exact cells go with a PNG and plain text, so other programs can take a form they read
    // while the editor gets the cells back.
    putOnClipboard({{CellBlockType, cellBlockBytes(cells)},
                    {"image/png", exportCellsPng(cells, uint8_t(shownScreen(session).background))}},
                   cellBlockText(cells));
}

void cutCommand(EditingSession& session) {
    // The copy comes first, so the clipboard holds the cells as they were before they are blanked.
    copyCommand(session);
    blankSelectedCells(session);
}

void pasteCommand(EditingSession& session) {
    const Screen& screen = shownScreen(session);
    const ClipboardOffer& offer = clipboardOffer();
    CellBlock cells;
    std::string imageError;
    // Each later source is tried only while the cells are still empty; a cell block that reads as
    // empty falls through to the image.
    if (offers(offer, CellBlockType)) readCellBlock(clipboardBytes(CellBlockType), cells);
    if (cellBlockEmpty(cells) && offer.image) {
        // Converting an image can take a good part of a second.
        showBusyPointer(true);
        // Only the low four bits of the background are passed, since a C64 sees only those.
        ImportedCells imported = importImageCells(clipboardImage(), screen.charset, screen.background & 15);
        showBusyPointer(false);
        cells = std::move(imported.cells);
        imageError = imported.error;
    }
    // An image that failed to convert stops the file and text sources, so its error is what the
    // user is shown.
    if (cellBlockEmpty(cells) && imageError.empty() && pastesFile(offer)) {
        const std::string& path = offer.files[0];
        ImportedPicture imported = readImportFile(session, path);
        if (!imported.error.empty()) return showMessage("Paste", path + ": " + readableLine(imported.error));
        // A full-size blank screen takes the imported codes and colours; the brush keeps the shown
        // screen's character set.
        cells = blankScreen();
        cells.codes = std::move(imported.picture.codes);
        cells.colours = std::move(imported.picture.colours);
        cells.charset = screen.charset;
    }
    if (cellBlockEmpty(cells) && offer.text && offer.files.empty())
        cells = textCellBlock(clipboardText(), screen.charset, uint8_t(session.editor.selectedColour));
    if (!cellBlockEmpty(cells))
        takeUpBrush(session, cells);
    else if (!imageError.empty())
        showMessage("Paste", "The clipboard's image: " + readableLine(imageError));
}
