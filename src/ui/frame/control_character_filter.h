#pragma once
// Keeps control characters out of the text boxes. A key typed gives none (Qt drops them),
// but a paste, a drop or a middle click brings in whatever the text holds: the boxes drop
// them in the same edit. A one-line box drops every character below U+0020, tabs and line
// breaks included; a box of several lines keeps its tabs and line breaks. Read-only boxes
// show what they are given.

class QWidget;

namespace frame {

// The window's text boxes (line edits, editable lists, plain and rich text boxes) drop the
// control characters of what reaches them; so does every text box that takes the focus later,
// whichever window holds it. Each box is taken once; the frame calls it at every load.
void dropControlCharacters(QWidget *window);

} // namespace frame
