// Cut, Copy and Paste of the Edit menu: the selection onto the system clipboard in three forms (the cells,
// a PNG of them, their text), and the clipboard back as the brush.
#pragma once

struct EditingSession;

// A selection to copy.
bool canCopy(const EditingSession& session);
// Something on the clipboard that Paste makes a brush of.
bool canPaste();
void copyCommand(const EditingSession& session);
// Copies, then makes the selected cells spaces, their colours kept.
void cutCommand(EditingSession& session);
// The clipboard's cells, else its image, else the one file a file manager copied (read as Import reads it, the
// whole picture), else its text, become the brush; a clipboard without any changes nothing.
void pasteCommand(EditingSession& session);
