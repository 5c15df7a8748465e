#include "base/Dialogs.h"

#include "base/TextUtil.h"

namespace kestrove {

void Dialogs::showLeftOut(const std::string& summary, const std::string& master,
                          const std::vector<LeftOutRecord>& records) {
    std::string text = summary;
    for (const LeftOutRecord& record : records)
        text += "\r" + (record.line > 0 ? findingLine(master, record.line, true, record.text)
                                        : record.text);
    showMessage(text);
}

}  // namespace kestrove
