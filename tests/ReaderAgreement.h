// The two readings of one master that must agree: its records as the TNP reader draws them,
// and the OpenAir written from the same records (by the converter, format 3, or as OpenAir
// with class and type, format 5) as the OpenAir reader draws it. Shared by a table test and a
// fuzz harness.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Dialogs.h"
#include "base/LineSource.h"
#include "base/Windows1252.h"
#include "engine/FilterPass.h"
#include "map/OpenAirReader.h"
#include "map/TnpReader.h"
#include "model/OutputFormats.h"
#include "model/SelectionModel.h"
#include "openair/ClassAndType.h"
#include "openair/ClassAndTypeWriter.h"
#include "openair/OpenAirState.h"
#include "openair/OpenAirTables.h"
#include "openair/PrepareOpenAir.h"
#include "openair/WriteOpenAirLine.h"
#include "tnp/RecordReader.h"

namespace kestrove::agreement {

struct Readings {
    ReadAirspaces tnp, openAir;
    // For format 5: what OpenAir with class and type says of each airspace the TNP reader drew.
    std::vector<ClassAndType> typed;
};

// The class code the converter gives a record, by the default mapping.
inline std::string defaultCode(const Airspace& airspace, Dialogs& silent) {
    static const ClassTable table = defaultClassTable();
    return classCode(table, airspace.type,
                     airspace.className.empty() ? char(0) : airspace.className.front(), silent);
}

// master stands before its header line; the pass writes format 3 or 5, which leave out what
// is switched off, so that both readers see the same records.
inline Readings readBoth(LineSource& master, int format = kOpenAirFormat.Id) {
    SilentDialogs silent;
    SelectionModel model;
    model.options.OutputFormat = format;
    const bool typed = format == kOpenAirClassAndTypeFormat.Id;
    std::string header;
    master.readLine(header);
    OpenAirState state;
    state.ClassMap = defaultClassTable();
    resetConverter(state);
    OpenAirReader openAir({}, typed ? OpenAirText::Utf8 : OpenAirText::Ansi);
    std::unique_ptr<tnp::RecordSink> writer;
    if (typed)
        writer = std::make_unique<ClassAndTypeWriter>(openAir, ClassAndTypeWriter::Header{});
    else
        writer = std::make_unique<OpenAirRecordSink>(state, openAir, silent);
    Readings readings;
    TnpReader tnpReader(
        {.classify = [&silent](const Airspace& a) { return defaultCode(a, silent); },
         .drawn =
             [&](const tnp::Record& record, Airspace) {
                 if (typed) readings.typed.push_back(classAndType(record));
             }});
    tnp::RecordTee both(*writer, tnpReader);
    tnp::RecordReader reader(both, {.origin = &master});
    RunFilterPass(model, master, reader, &reader);
    reader.finish();
    openAir.finish();
    readings.tnp = tnpReader.take();
    readings.openAir = openAir.take();
    return readings;
}

// A name as OpenAir with class and type writes it and the reader takes it back.
inline std::string asTyped(const std::string& name) {
    return utf8ToWindows1252(windows1252ToUtf8(name, ControlBytes::Replace));
}

// A TNP text as the converter writes it: at most 99 characters, every "#" a "*".
inline std::string asConverted(std::string text) {
    text.resize(std::min<std::size_t>(text.size(), 99));
    for (char& c : text)
        if (c == '#') c = '*';
    return text;
}

// Empty when the two readings give the same airspaces: names, classes, heights, and every
// vertex within a metre; else what differs first.
inline std::string difference(const Readings& readings) {
    const auto& a = readings.tnp.airspaces;
    const auto& b = readings.openAir.airspaces;
    if (a.size() != b.size())
        return std::to_string(a.size()) + " airspaces from TNP, " + std::to_string(b.size()) +
               " from OpenAir";
    if (!readings.openAir.faults.empty())
        return "the converter wrote a record its reader cannot read: " +
               readings.openAir.faults.front().text;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::string which = "airspace " + std::to_string(i) + " (" + a[i].name + "): ";
        if (!readings.typed.empty()) {
            const ClassAndType& typed = readings.typed.at(i);
            if (asTyped(a[i].name) != b[i].name) return which + "names differ";
            if (b[i].className != typed.airspaceClass || b[i].type != typed.type)
                return which + "class and type " + b[i].className + " " + b[i].type;
            if (b[i].baseLimit != typed.base || b[i].topLimit != typed.top)
                return which + "limits differ";
        } else {
            if (asConverted(a[i].name) != b[i].name) return which + "names differ";
            if (a[i].code != b[i].code)
                return which + "class " + a[i].code + " against " + b[i].code;
            if (asConverted(a[i].base) != b[i].base || asConverted(a[i].top) != b[i].top)
                return which + "heights differ";
        }
        if (a[i].outline.size() != b[i].outline.size()) return which + "outlines differ in size";
        for (std::size_t k = 0; k < a[i].outline.size(); ++k) {
            if (!(distanceMetres(a[i].outline[k], b[i].outline[k]) < 1.0))
                return which + "vertex " + std::to_string(k) + " more than a metre apart";
        }
    }
    return {};
}

}  // namespace kestrove::agreement
