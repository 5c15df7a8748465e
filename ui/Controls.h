// Small makers for the controls of the two windows: each control gets its object name, its
// place in logical pixels and the look the design gives its kind.
#pragma once

#include <QRect>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

namespace kestrove {

enum class LabelLayout {
    OneLine,  // left-aligned on one line
    Centred,  // centred, its words wrapped
};

QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                 LabelLayout layout = LabelLayout::OneLine);

enum class CaptionLayout {
    OneLine,
    Wrapped,  // broken at its blanks to fit the width
};

QCheckBox* addCheckBox(QWidget* parent, const QString& name, const QString& caption,
                       const QRect& place, CaptionLayout layout = CaptionLayout::OneLine);

// A drop-down list without typing, so one of its items is always the selection.
QComboBox* addDropDown(QWidget* parent, const QString& name, const QRect& place);

QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption,
                       const QRect& place);

}  // namespace kestrove
