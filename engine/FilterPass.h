// The filter pass: one forward sweep over the master file that turns every filter tag into
// the INCLUDE and CLASS lines the options call for and hands the result to a line sink.
#pragma once

#include <cstddef>
#include <string>

#include "engine/LineSink.h"
#include "engine/SelectionModel.h"
#include "engine/TextFile.h"

namespace kestrove {

// master must stand just after its header line. The model is only read.
void RunFilterPass(const SelectionModel& model, TextReader& master, LineSink& sink);

class FilterPass {
public:
    FilterPass(const SelectionModel& model, TextReader& master, LineSink& sink);
    void run();

private:
    void step();
    void applyLimitTag();
    void applyHeading();
    void applyWaveTag();
    void applyBoundaryTag();
    void applyRAATag();
    void applyLoAExcludeTag();
    void applyLoAIncludeTag();
    void applyGroupTag(const char* start, const char* end, bool& inGroup, bool keep);
    void applyIncludeState();
    void applyMicrolightStart();
    void applyMicrolightEnd();
    void applyUnlicensedAirfields();
    void applyClassGATZs();
    void applyFeather();
    void clearFeatherAsG();
    void applyFeatherClass();
    void applyGlidingSiteTags();
    void emitClubTypeAndClass();
    void followTypeLine();
    void blankHomeClass();
    void rememberClass();
    void emitPending();
    void advance();

    int readLimitField(std::size_t first, std::size_t last);
    const WaveBoxEntry& waveBoxAt(std::size_t index) const;
    const LoAEntry& loaAt(std::size_t index) const;
    const RAAEntry& raaAt(std::size_t index) const;
    bool isTnpFormat() const { return format_ <= 2; }

    const SelectionModel& model_;
    const SelectionOptions& options_;
    TextReader& master_;
    LineSink& sink_;
    int format_;

    struct State {
        std::string current;
        std::string pending;
        bool endOfFile = false;
        bool endLineRead = false;
        std::size_t waveIndex = 0, loaIndex = 0, raaIndex = 0;
        bool limitExcluded = false;
        bool excluded = false;
        bool inGasVents = false, inHIRTAs = false, inRadioMasts = false, inMATZs = false;
        bool inMicrolights = false;
        int unlicensedMode = 3;
        int atzMode = 2;
        bool inGlidingSites = false;
        bool featherAsATZ = false;
        bool featherAsG = false;
        bool homeFlag = false;
        std::string lastClass;
    } state_;
};

}  // namespace kestrove
