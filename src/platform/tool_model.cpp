/*
 * Keeps a master list of tools and a set of bands that hold copies of them, each copy with its own
 * state, and tells observers what changed. ToolRef and BandRef are light handles, a model pointer
 * with indices, that look up their target at each call; a handle to something missing reads as
 * defaults and ignores writes. Tool property writes go through change, which carries a write on
 * the master to its copies before it notifies. The user methods are the entry for input from the
 * view: they store a choice or typed text first, then pass the event to the event handler if there
 * is one.
 */
#include "platform/tool_model.h"

#include <algorithm>

namespace plenova::platform {

namespace {

const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

// What a handle to a missing tool reports.
const ToolState& MissingState() {
    // Hidden and disabled, so code that reads a missing tool without checking treats it as
    // unusable. It is static because the getters return references into it.
    static const ToolState missing = [] {
        ToolState s;
        s.enabled = false;
        s.visible = false;
        return s;
    }();
    return missing;
}

const std::vector<ComboEntry>& EmptyList() {
    static const std::vector<ComboEntry> empty;
    return empty;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// ToolModel

int ToolModel::addTool(const ToolDefinition& def) {
    MasterTool t;
    t.def = def;
    t.state.caption = def.caption;
    t.state.description = def.description;
    tools_.push_back(std::move(t));
    // Band items store this index as their tool, so entries already in tools_ must keep their
    // positions.
    return static_cast<int>(tools_.size()) - 1;
}

BandRef ToolModel::addBand(const std::string& name, BandKind kind, const std::string& caption) {
    Band b;
    b.name = name;
    b.kind = kind;
    b.caption = caption;
    bands_.push_back(std::move(b));
    return BandRef(this, static_cast<int>(bands_.size()) - 1);
}

ToolRef ToolModel::toolAt(int masterIndex) {
    if (masterIndex < 0 || masterIndex >= toolCount()) return {};
    // A band of -1 marks the master itself; with a band of 0 or more, the index is a place in that
    // band's items.
    return ToolRef(this, {-1, masterIndex});
}

ToolRef ToolModel::tool(std::string_view name) {
    if (name.empty()) return {};
    // Names may repeat: the first match wins here, while toolsNamed returns the indices of them
    // all.
    for (int i = 0; i < toolCount(); ++i)
        if (tools_[i].def.name == name) return ToolRef(this, {-1, i});
    return {};
}

std::vector<int> ToolModel::toolsNamed(std::string_view name) const {
    std::vector<int> out;
    if (name.empty()) return out;
    for (int i = 0; i < static_cast<int>(tools_.size()); ++i)
        if (tools_[i].def.name == name) out.push_back(i);
    return out;
}

BandRef ToolModel::bandAt(int i) {
    if (i < 0 || i >= bandCount()) return {};
    return BandRef(this, i);
}

BandRef ToolModel::band(std::string_view name) {
    if (name.empty()) return {};
    for (int i = 0; i < bandCount(); ++i)
        if (bands_[i].name == name) return BandRef(this, i);
    return {};
}

// One tool can stand in several bands, or more than once in the same band, and each place is
// listed separately.
std::vector<ToolAddress> ToolModel::copiesOf(int masterIndex) const {
    std::vector<ToolAddress> out;
    for (int b = 0; b < static_cast<int>(bands_.size()); ++b) {
        const auto& items = bands_[b].items;
        for (int i = 0; i < static_cast<int>(items.size()); ++i)
            if (items[i].tool == masterIndex) out.push_back({b, i});
    }
    return out;
}

void ToolModel::addObserver(ToolObserver* o) {
    // Null is ignored, and so is a second registration, so an observer hears of each change once.
    if (o && std::find(observers_.begin(), observers_.end(), o) == observers_.end())
        observers_.push_back(o);
}

void ToolModel::removeObserver(ToolObserver* o) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), o), observers_.end());
}

void ToolModel::requestLayout() {
    // The loop runs over a copy of the list, so a callback may add or remove observers without
    // upsetting it. One removed during the round is still called in that round, so it must stay
    // alive until the round ends.
    for (auto* o : std::vector<ToolObserver*>(observers_)) o->layoutRequested();
}

bool ToolModel::valid(ToolAddress at) const {
    // A negative band selects the master list, where the index is checked against tools_ instead
    // of a band's items.
    if (at.band < 0) return at.index >= 0 && at.index < static_cast<int>(tools_.size());
    if (at.band >= static_cast<int>(bands_.size())) return false;
    return at.index >= 0 && at.index < static_cast<int>(bands_[at.band].items.size());
}

const ToolState* ToolModel::stateAt(ToolAddress at) const {
    if (!valid(at)) return nullptr;
    if (at.band < 0) return &tools_[at.index].state;
    return &bands_[at.band].items[at.index].state;
}

ToolState* ToolModel::stateAt(ToolAddress at) {
    return const_cast<ToolState*>(static_cast<const ToolModel*>(this)->stateAt(at));
}

int ToolModel::masterOf(ToolAddress at) const {
    if (!valid(at)) return -1;
    return at.band < 0 ? at.index : bands_[at.band].items[at.index].tool;
}

// Runs apply on the addressed state and, when that is the master, on every copy too; a write to a
// copy stays with that copy. apply returns whether it altered the state, and only those addresses
// are notified: with two copies, one of which already has the new caption, a master write gives
// two notifications. As apply may run many times, it must not use up the value it writes.
void ToolModel::change(ToolAddress at, ToolProperty what,
                       const std::function<bool(ToolState&)>& apply) {
    ToolState* s = stateAt(at);
    if (!s) return;
    std::vector<ToolAddress> changed;
    if (apply(*s)) changed.push_back(at);
    if (at.band < 0) {
        for (ToolAddress copy : copiesOf(at.index)) {
            if (apply(*stateAt(copy))) changed.push_back(copy);
        }
    }
    // Notifying waits until all the states are written, so an observer that looks at another copy
    // already sees the new value.
    for (ToolAddress c : changed) notifyTool(c, what);
}

void ToolModel::notifyTool(ToolAddress at, ToolProperty what) {
    for (auto* o : std::vector<ToolObserver*>(observers_)) o->toolChanged(at, what);
}

void ToolModel::notifyBand(int band, BandProperty what) {
    for (auto* o : std::vector<ToolObserver*>(observers_)) o->bandChanged(band, what);
}

void ToolModel::userClick(ToolAddress at) {
    if (!valid(at) || !events_) return;
    // The name is copied: the command may change the layout while it runs.
    const std::string name = tools_[masterOf(at)].def.name;
    events_->toolClicked(name, ToolRef(this, at));
}

void ToolModel::userSelectListIndex(ToolAddress at, int i) {
    if (!valid(at)) return;
    // The choice is the tool's, not only this copy's: the tool read by its name and every
    // other copy show it too (a copy with a list of its own still takes it).
    ToolRef(this, {-1, masterOf(at)}).setListIndex(i);
    // Usually the master write has already set this copy and the second call changes nothing. It
    // matters when the lists differ: index 4 is refused by a master with 3 entries but taken by a
    // copy with 6.
    ToolRef(this, at).setListIndex(i);
    // The event is sent even when the chosen index was already selected.
    if (events_) events_->comboChanged(ToolRef(this, at));
}

void ToolModel::userEditBegin(ToolAddress at) {
    if (valid(at) && events_) events_->editBegin(ToolRef(this, at));
}

void ToolModel::userEditText(ToolAddress at, const std::string& text) {
    if (!valid(at)) return;
    // Typed text is the tool's, as a choice is: read by its name or in another copy the tool
    // shows what the user typed.
    ToolRef(this, {-1, masterOf(at)}).setText(text);
    // The master write already reached this copy, so this changes something only if an observer
    // altered the text in between.
    ToolRef(this, at).setText(text);
    if (events_) events_->editTextChanged(ToolRef(this, at));
}

void ToolModel::userEditDone(ToolAddress at) {
    if (valid(at) && events_) events_->editDone(ToolRef(this, at));
}

void ToolModel::userKeyDown(ToolAddress at, int key) {
    if (valid(at) && events_) events_->keyDown(ToolRef(this, at), key);
}

void ToolModel::userBandOpening(int band) {
    if (band >= 0 && band < bandCount() && events_) events_->bandOpening(BandRef(this, band));
}

void ToolModel::userDropDownOpened(ToolAddress at) {
    if (valid(at) && events_) events_->dropDownOpened(ToolRef(this, at));
}

// ---------------------------------------------------------------------------------------------
// ToolRef

bool ToolRef::exists() const {
    // Checked anew at each call, because the handle holds a position and not the tool itself.
    return model_ && model_->valid(at_);
}

int ToolRef::masterIndex() const {
    return model_ ? model_->masterOf(at_) : -1;
}

BandRef ToolRef::band() const {
    // A handle to the master belongs to no band and gets an empty BandRef.
    if (!exists() || at_.band < 0) return {};
    return BandRef(model_, at_.band);
}

const ToolState& ToolRef::state() const {
    // The result refers into the model's own vectors, so adding tools or bands or rearranging a
    // band can invalidate it. Copy what must outlast such a change.
    const ToolState* s = model_ ? model_->stateAt(at_) : nullptr;
    return s ? *s : MissingState();
}

const std::string& ToolRef::name() const {
    int m = masterIndex();
    // Name, kind, category and opens come from the master's definition, so a copy cannot differ
    // from its tool in them.
    return m < 0 ? EmptyText() : model_->tools_[m].def.name;
}

ToolKind ToolRef::kind() const {
    int m = masterIndex();
    return m < 0 ? ToolKind::Button : model_->tools_[m].def.kind;
}

const std::string& ToolRef::category() const {
    int m = masterIndex();
    return m < 0 ? EmptyText() : model_->tools_[m].def.category;
}

const std::string& ToolRef::opens() const {
    int m = masterIndex();
    return m < 0 ? EmptyText() : model_->tools_[m].def.opens;
}

bool ToolRef::beginsGroup() const {
    // The group mark belongs to a place in a band, so the master has none.
    if (!exists() || at_.band < 0) return false;
    return model_->bands_[at_.band].items[at_.index].beginGroup;
}

const std::string& ToolRef::caption() const {
    return state().caption;
}
const std::string& ToolRef::description() const {
    return state().description;
}
const std::string& ToolRef::text() const {
    return state().text;
}
const std::string& ToolRef::tag() const {
    return state().tag;
}
bool ToolRef::checked() const {
    return state().checked;
}
bool ToolRef::enabled() const {
    return state().enabled;
}
bool ToolRef::visible() const {
    return state().visible;
}
const ToolPicture& ToolRef::picture() const {
    return state().picture;
}
int ToolRef::listIndex() const {
    return state().listIndex;
}
int ToolRef::listCount() const {
    return static_cast<int>(state().list.size());
}
const std::vector<ComboEntry>& ToolRef::list() const {
    return exists() ? state().list : EmptyList();
}

std::string ToolRef::listText(int i) const {
    const auto& l = state().list;
    return i >= 0 && i < static_cast<int>(l.size()) ? l[i].text : std::string();
}

int32_t ToolRef::itemData(int i) const {
    const auto& l = state().list;
    return i >= 0 && i < static_cast<int>(l.size()) ? l[i].itemData : 0;
}

int ToolRef::findItemData(int32_t value) const {
    const auto& l = state().list;
    // When several entries carry the same value, the lowest index is returned.
    for (int i = 0; i < static_cast<int>(l.size()); ++i)
        if (l[i].itemData == value) return i;
    return -1;
}

int ToolRef::findListText(std::string_view text) const {
    const auto& l = state().list;
    for (int i = 0; i < static_cast<int>(l.size()); ++i)
        if (l[i].text == text) return i;
    return -1;
}

namespace {

// Builds the callback that change expects for a plain field. Comparing first means that setting
// the present value notifies nobody. The value is held by the callback and copied into each state,
// as a master write uses it several times.
template <class T>
std::function<bool(ToolState&)> Assign(T ToolState::*field, T value) {
    return [field, value = std::move(value)](ToolState& s) {
        if (s.*field == value) return false;
        s.*field = value;
        return true;
    };
}

}  // namespace

void ToolRef::setCaption(const std::string& v) {
    if (model_) model_->change(at_, ToolProperty::Caption, Assign(&ToolState::caption, v));
}
void ToolRef::setDescription(const std::string& v) {
    if (model_) model_->change(at_, ToolProperty::Description, Assign(&ToolState::description, v));
}
void ToolRef::setText(const std::string& v) {
    // Only the text changes: listIndex keeps its value even when the new text matches no entry.
    if (model_) model_->change(at_, ToolProperty::Text, Assign(&ToolState::text, v));
}
void ToolRef::setTag(const std::string& v) {
    if (model_) model_->change(at_, ToolProperty::Tag, Assign(&ToolState::tag, v));
}
void ToolRef::setChecked(bool v) {
    if (model_) model_->change(at_, ToolProperty::Checked, Assign(&ToolState::checked, v));
}
void ToolRef::setEnabled(bool v) {
    if (model_) model_->change(at_, ToolProperty::Enabled, Assign(&ToolState::enabled, v));
}
void ToolRef::setVisible(bool v) {
    if (model_) model_->change(at_, ToolProperty::Visible, Assign(&ToolState::visible, v));
}
void ToolRef::setPicture(const ToolPicture& v) {
    if (model_) model_->change(at_, ToolProperty::Picture, Assign(&ToolState::picture, v));
}

void ToolRef::setList(std::vector<ComboEntry> v) {
    if (!model_) return;
    // Capturing v by reference works because change finishes with the callback before setList
    // returns. It is copied, not moved, since each copy of the tool needs the whole list.
    model_->change(at_, ToolProperty::List, [&v](ToolState& s) {
        if (s.list == v) return false;
        s.list = v;
        // An index past the new end becomes -1: 4 with a new list of 3 entries is dropped, while 2
        // stays and now means the new third entry. The text is left alone in both cases.
        if (s.listIndex >= static_cast<int>(s.list.size())) s.listIndex = -1;
        return true;
    });
}

void ToolRef::clearList() {
    setList({});
}

void ToolRef::addListItem(const std::string& text, int32_t itemData) {
    if (!model_) return;
    // The entry is appended to each state's own list, so copies whose lists differ stay different.
    // Every call notifies, so filling a long list through setList sends far fewer notifications.
    model_->change(at_, ToolProperty::List, [&](ToolState& s) {
        s.list.push_back({text, itemData});
        return true;
    });
}

void ToolRef::setListIndex(int i) {
    if (!model_) return;
    model_->change(at_, ToolProperty::ListIndex, [i](ToolState& s) {
        // -1 is allowed and clears the selection; any other index outside this state's own list
        // leaves the state untouched.
        if (i < -1 || i >= static_cast<int>(s.list.size())) return false;
        bool changed = s.listIndex != i;
        s.listIndex = i;
        // Selecting an entry also puts its text in the edit field. Choosing the selected entry
        // again after the user typed over it restores the text and counts as a change. With -1 the
        // old text stays.
        if (i >= 0 && s.text != s.list[i].text) {
            s.text = s.list[i].text;
            changed = true;
        }
        return changed;
    });
}

// ---------------------------------------------------------------------------------------------
// BandRef

bool BandRef::exists() const {
    return model_ && band_ >= 0 && band_ < model_->bandCount();
}

const std::string& BandRef::name() const {
    return exists() ? model_->bands_[band_].name : EmptyText();
}
BandKind BandRef::kind() const {
    return exists() ? model_->bands_[band_].kind : BandKind::ToolBar;
}
const std::string& BandRef::caption() const {
    return exists() ? model_->bands_[band_].caption : EmptyText();
}
bool BandRef::visible() const {
    return exists() && model_->bands_[band_].visible;
}
int BandRef::left() const {
    return exists() ? model_->bands_[band_].left : 0;
}
int BandRef::top() const {
    return exists() ? model_->bands_[band_].top : 0;
}
int BandRef::dockRow() const {
    return exists() ? model_->bands_[band_].dockRow : 0;
}
int BandRef::dockArea() const {
    return exists() ? model_->bands_[band_].dockArea : 0;
}

void BandRef::setCaption(const std::string& v) {
    // The band setters return early when nothing would change, so an observer that writes back the
    // value it was just told of does not start an endless round.
    if (!exists() || model_->bands_[band_].caption == v) return;
    model_->bands_[band_].caption = v;
    model_->notifyBand(band_, BandProperty::Caption);
}

void BandRef::setVisible(bool v) {
    if (!exists() || model_->bands_[band_].visible == v) return;
    model_->bands_[band_].visible = v;
    model_->notifyBand(band_, BandProperty::Visible);
}

void BandRef::setPosition(int left, int top) {
    if (!exists()) return;
    auto& b = model_->bands_[band_];
    // Both coordinates are compared and stored together, so a diagonal move gives one
    // notification.
    if (b.left == left && b.top == top) return;
    b.left = left;
    b.top = top;
    model_->notifyBand(band_, BandProperty::Position);
}

void BandRef::setDockRow(int row) {
    if (!exists() || model_->bands_[band_].dockRow == row) return;
    model_->bands_[band_].dockRow = row;
    model_->notifyBand(band_, BandProperty::DockRow);
}

void BandRef::setDockArea(int area) {
    if (!exists() || model_->bands_[band_].dockArea == area) return;
    model_->bands_[band_].dockArea = area;
    model_->notifyBand(band_, BandProperty::DockArea);
}

int BandRef::toolCount() const {
    return exists() ? static_cast<int>(model_->bands_[band_].items.size()) : 0;
}

ToolRef BandRef::toolAt(int i) const {
    if (i < 0 || i >= toolCount()) return {};
    return ToolRef(model_, {band_, i});
}

ToolRef BandRef::tool(std::string_view name) const {
    if (!exists() || name.empty()) return {};
    const auto& items = model_->bands_[band_].items;
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        if (model_->tools_[items[i].tool].def.name == name) return ToolRef(model_, {band_, i});
    return {};
}

ToolRef BandRef::addTool(std::string_view name, bool beginGroup) {
    if (!model_) return {};
    // An unknown or empty name yields index -1, which addToolByIndex refuses.
    return addToolByIndex(model_->tool(name).masterIndex(), beginGroup);
}

ToolRef BandRef::addToolByIndex(int masterIndex, bool beginGroup) {
    if (!exists() || masterIndex < 0 || masterIndex >= model_->toolCount()) return {};
    ToolModel::BandItem item;
    item.tool = masterIndex;
    item.beginGroup = beginGroup;
    // The copy starts from the master's present state, not its definition: a tool disabled earlier
    // enters the band disabled. After that the two are separate, except that a later write to the
    // master overwrites the same property here.
    item.state = model_->tools_[masterIndex].state;
    auto& items = model_->bands_[band_].items;
    items.push_back(std::move(item));
    model_->notifyBand(band_, BandProperty::Tools);
    return ToolRef(model_, {band_, static_cast<int>(items.size()) - 1});
}

void BandRef::removeTool(int i) {
    if (i < 0 || i >= toolCount()) return;
    auto& items = model_->bands_[band_].items;
    // Later items move down one place, so an existing ToolRef to index 3 now means the tool that
    // was at 4. Fetch handles again after removing.
    items.erase(items.begin() + i);
    model_->notifyBand(band_, BandProperty::Tools);
}

void BandRef::popup(int x, int y) {
    if (!exists()) return;
    // Nothing is stored in the model: showing the popup is left to the observers.
    for (auto* o : std::vector<ToolObserver*>(model_->observers_)) o->popupRequested(band_, x, y);
}

}  // namespace plenova::platform
