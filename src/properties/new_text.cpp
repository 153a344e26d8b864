/*
 * Converts between the text tool's proposal and the values of the text dialog, one function for
 * each direction. Going back, a mixed value is skipped, so the proposal shows through wherever the
 * dialog has no answer.
 */
#include "properties/new_text.h"

namespace plenova::properties {

namespace {

// Leaves out untouched for a mixed value; otherwise converts to the type of the target field.
template <class T, class U>
void Take(const DialogValue<T>& v, U& out) {
    if (!v.mixed()) out = static_cast<U>(v.Value);
}

}  // namespace

TextDialog TextFromProposal(const plan::create::TextEntry& p) {
    TextDialog d;
    d.Tab = 0;
    d.Levellayer.Value = p.Levellayer;
    d.Level.Kai.Value = p.Kai;
    d.Level.Lvl.Value = p.Lvl;
    d.Text3D.Value = p.Text3D;
    d.Text.Value = p.mj;
    d.FontName.Value = p.FontName;
    d.FontSize.Value = p.FontSize;
    // Any non-zero flag becomes -1, so a proposal with 1 is shown as -1.
    d.FontBold.Value = p.FontBold != 0 ? -1 : 0;
    d.FontItalic.Value = p.FontItalic != 0 ? -1 : 0;
    d.FontCr.Value = p.FontCr;
    d.FontWaku.Value = p.TextWaku;
    d.WakuColor.Value = p.WakuColor;
    d.TextYousiki = 0;
    return d;
}

plan::create::TextEntry ProposalFromText(const TextDialog& d,
                                         const plan::create::TextEntry& proposal) {
    // Starting from a copy keeps fields the dialog does not cover.
    plan::create::TextEntry e = proposal;
    Take(d.Text, e.mj);
    Take(d.FontName, e.FontName);
    Take(d.FontSize, e.FontSize);
    Take(d.FontBold, e.FontBold);
    Take(d.FontItalic, e.FontItalic);
    Take(d.FontCr, e.FontCr);
    Take(d.FontWaku, e.TextWaku);
    Take(d.WakuColor, e.WakuColor);
    Take(d.Level.Kai, e.Kai);
    Take(d.Level.Lvl, e.Lvl);
    Take(d.Text3D, e.Text3D);
    Take(d.Levellayer, e.Levellayer);
    return e;
}

}  // namespace plenova::properties
