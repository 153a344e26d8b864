#pragma once
// A window of fixed size.

class QWidget;

namespace plenova::platform {

// Gives window `w` a fixed size, as a fixed single, fixed dialog or fixed tool window border
// does: the user cannot size it, and a window manager offers no maximise for it (openbox reads
// no buttons from a window's hints; it takes maximise away only from a window whose smallest and
// largest size are the same). The size is the one the window opens with (with the smallest size
// it asks for as it shows, such as the width of a question in its caption), grown to what its
// layout needs whenever what it shows changes (a tab, a part shown or hidden) and back to the
// opening size when that part goes again: fixed in each state.
void FixedSize(QWidget& w);

}  // namespace plenova::platform
