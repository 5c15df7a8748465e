// A Dialogs that records every call in order as text and answers from a script, so a test
// can check what the user was shown and in which order.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/Dialogs.h"
#include "base/KestroveError.h"

namespace kestrove {

class RecordingDialogs : public Dialogs {
  public:
    // Recorded as "message: <text>", "question: <text>", "save: <proposed>", "error: <what>".
    std::vector<std::string> calls;
    // Answers for askYesNo and chooseSaveFile, taken from the front. A call with no answer
    // left fails the test and answers No or Cancel.
    std::deque<bool> yesNoAnswers;
    std::deque<std::optional<std::filesystem::path>> saveAnswers;
    // The file type chosen in the save dialog, by its name among the others offered; the
    // output itself when none is left. The names offered at the last save dialog.
    std::deque<std::string> saveTypeAnswers;
    std::vector<std::string> offeredTypes;

    void showMessage(const std::string& text) override { calls.push_back("message: " + text); }

    // What runs said they wrote, apart from the calls: most tests look at those alone.
    std::vector<WrittenOutput> written;
    void showWritten(const WrittenOutput& output) override { written.push_back(output); }

    bool askYesNo(const std::string& text) override {
        calls.push_back("question: " + text);
        if (yesNoAnswers.empty()) {
            ADD_FAILURE() << "unexpected question: " << text;
            return false;
        }
        bool answer = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return answer;
    }

    std::optional<std::filesystem::path> chooseSaveFile(const std::string& proposedName) override {
        calls.push_back("save: " + proposedName);
        if (saveAnswers.empty()) {
            ADD_FAILURE() << "unexpected save dialog for " << proposedName;
            return std::nullopt;
        }
        std::optional<std::filesystem::path> answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer;
    }

    std::optional<SaveChoice> chooseSaveFileOf(const std::string& proposedName,
                                               std::span<const SaveFileType> others) override {
        offeredTypes.clear();
        for (const SaveFileType& other : others) offeredTypes.emplace_back(other.name);
        std::optional<std::filesystem::path> path = chooseSaveFile(proposedName);
        if (!path) return std::nullopt;
        SaveChoice choice{*path};
        if (saveTypeAnswers.empty()) return choice;
        for (const SaveFileType& other : others)
            if (other.name == saveTypeAnswers.front()) choice.other = &other;
        EXPECT_NE(choice.other, nullptr) << "no file type " << saveTypeAnswers.front();
        saveTypeAnswers.pop_front();
        return choice;
    }

    // Whether the save dialog's next answer is known before it is asked, as the batch front
    // end's is.
    bool answersAhead = false;
    std::optional<std::filesystem::path> foreseenSaveFile(const std::string&) const override {
        if (!answersAhead || saveAnswers.empty()) return std::nullopt;
        return saveAnswers.front();
    }

    void showError(const KestroveError& error) override {
        calls.push_back(std::string("error: ") + error.what());
    }
};

}  // namespace kestrove
