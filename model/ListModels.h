// Headless models of the window's lists: the scan fills them item by item and the window
// only shows them, so an item's state may differ from its entry's fields until OK.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kestrove {

struct CheckListItem {
    std::string text;
    bool checked = false;
    bool enabled = true;
};

class CheckListModel {
  public:
    void clear() { items_.clear(); }
    void append(std::string text, bool checked, bool enabled = true) {
        items_.push_back({std::move(text), checked, enabled});
    }
    std::size_t size() const { return items_.size(); }
    const CheckListItem& item(std::size_t position) const { return items_.at(position); }
    void setChecked(std::size_t position, bool checked) { items_.at(position).checked = checked; }
    void setEnabled(std::size_t position, bool enabled) { items_.at(position).enabled = enabled; }

  private:
    std::vector<CheckListItem> items_;
};

// A drop-down list's choice. Its items are kept where they come from, not copied here: the
// home club list is the clubs of the master file, thousands in a large one.
struct ChoiceModel {
    int selected = -1;
};

}  // namespace kestrove
