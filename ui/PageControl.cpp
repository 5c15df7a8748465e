#include "ui/PageControl.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionTab>
#include <QTabBar>

namespace kestrove {
namespace {

constexpr int kRowMargin = 2;   // left and right of every row
constexpr int kPageMargin = 4;  // between the frame and the page

}  // namespace

PageControl::PageControl(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Shortcuts of the whole window, so that the pages turn wherever the focus is, on a page
    // or on a button below them. Shift+Tab arrives as Backtab, which Qt also tries as
    // Shift+Tab.
    const struct {
        QKeySequence keys;
        int delta;
    } turns[] = {{Qt::CTRL | Qt::Key_Tab, 1},
                 {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1},
                 {Qt::CTRL | Qt::Key_PageDown, 1},
                 {Qt::CTRL | Qt::Key_PageUp, -1}};
    for (const auto& turn : turns) {
        auto* shortcut = new QShortcut(turn.keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this,
                [this, delta = turn.delta] { step(delta, true); });
    }
}

QWidget* PageControl::addPage(const QString& objectName, const QString& caption) {
    auto* page = new QWidget(this);
    page->setObjectName(objectName);
    tabs_.append({caption, page, {}, 0});
    if (current_ < 0)
        current_ = 0;
    else
        page->hide();
    layoutTabs();
    return page;
}

void PageControl::setCurrentIndex(int index) {
    if (index < 0 || index >= count() || index == current_) return;
    QWidget* leaving = tabs_[current_].page;
    QWidget* focus = QApplication::focusWidget();
    const bool focusLeaves = focus && leaving->isAncestorOf(focus);
    current_ = index;
    tabs_[current_].page->show();
    // The focus goes with the page rather than falling through to the buttons below it.
    if (focusLeaves) firstStopOn(tabs_[current_].page)->setFocus(Qt::TabFocusReason);
    leaving->hide();
    layoutTabs();
    update();
    emit currentChanged(current_);
}

// The first control of the page that the Tab key would visit, or the tabs themselves.
QWidget* PageControl::firstStopOn(QWidget* page) {
    for (QWidget* next = nextInFocusChain(); next != this; next = next->nextInFocusChain()) {
        if (page->isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus) &&
            next->isVisibleTo(page) && next->isEnabled())
            return next;
    }
    return this;
}

// The room the style keeps around a caption, as a tab bar of its own would give it.
int PageControl::tabWidth(const Tab& tab) const {
    return QFontMetrics(font()).horizontalAdvance(tab.caption) +
           style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, this);
}

int PageControl::rowHeight() const {
    return QFontMetrics(font()).height() + 7;
}

// Tabs go into rows in their order, a new row starting wherever the next tab would not fit.
void PageControl::packRows(int width, QList<int>& rowStarts) const {
    const int available = width - 2 * kRowMargin;
    int used = 0;
    for (int i = 0; i < count(); ++i) {
        int w = tabWidth(tabs_[i]);
        if (i == 0 || (used > 0 && used + w > available)) {
            rowStarts.append(i);
            used = 0;
        }
        used += w;
    }
}

void PageControl::layoutTabs() {
    QList<int> rowStarts;
    packRows(width(), rowStarts);
    rowCount_ = static_cast<int>(rowStarts.size());
    if (rowCount_ == 0) return;
    rowStarts.append(count());
    const int available = width() - 2 * kRowMargin;
    int currentRow = 0;
    for (int r = 0; r < rowCount_; ++r) {
        if (current_ >= rowStarts[r] && current_ < rowStarts[r + 1]) currentRow = r;
    }
    for (int r = 0; r < rowCount_; ++r) {
        const int first = rowStarts[r], end = rowStarts[r + 1];
        int natural = 0;
        for (int i = first; i < end; ++i) natural += tabWidth(tabs_[i]);
        // Several rows are stretched to the full width, as a stack of ragged rows would not
        // read as one control.
        const int spare = rowCount_ > 1 ? available - natural : 0;
        const int shown = (r - currentRow - 1 + rowCount_) % rowCount_;
        int x = kRowMargin;
        for (int i = first; i < end; ++i) {
            int w = tabWidth(tabs_[i]) + spare / (end - first) +
                    (i == end - 1 ? spare % (end - first) : 0);
            tabs_[i].rect = QRect(x, shown * rowHeight(), w, rowHeight());
            tabs_[i].row = shown;
            x += w;
        }
    }
    for (const Tab& tab : tabs_) tab.page->setGeometry(pageRect());
}

QRect PageControl::tabsRect() const {
    return QRect(0, 0, width(), rowCount_ * rowHeight());
}

// The frame reaches up under the tabs by the style's overlap, so that the front tab joins
// its page.
int PageControl::frameTop(int rows) const {
    return rows * rowHeight() - style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
}

QRect PageControl::frameRect() const {
    const int top = frameTop(rowCount_);
    return QRect(0, top, width(), height() - top);
}

QSize PageControl::pageSizeAt(QSize size) const {
    QList<int> rowStarts;
    packRows(size.width(), rowStarts);
    const int top = frameTop(static_cast<int>(rowStarts.size()));
    return {size.width() - 2 * kPageMargin, size.height() - top - 2 * kPageMargin};
}

QRect PageControl::pageRect() const {
    return frameRect().adjusted(kPageMargin, kPageMargin, -kPageMargin, -kPageMargin);
}

void PageControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = frameRect();
    frame.shape = QTabBar::RoundedNorth;
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    if (current_ >= 0) frame.selectedTabRect = tabs_[current_].rect;
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
    // The front tab last, so that it covers the frame line below it. The tabs are kept to
    // their rows, as a tab bar of its own would keep them: some styles paint a tab's joint
    // with the page larger than the tab.
    painter.setClipRect(tabsRect());
    for (int i = 0; i < count(); ++i) {
        if (i != current_) drawTab(painter, i);
    }
    if (current_ >= 0) drawTab(painter, current_);
}

void PageControl::drawTab(QPainter& painter, int index) const {
    const Tab& tab = tabs_[index];
    QStyleOptionTab option;
    option.initFrom(this);
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    option.shape = QTabBar::RoundedNorth;
    option.rect = tab.rect;
    option.text = tab.caption;
    option.row = tab.row;
    bool first = index == 0 || tabs_[index - 1].row != tab.row;
    bool last = index == count() - 1 || tabs_[index + 1].row != tab.row;
    option.position = first && last ? QStyleOptionTab::OnlyOneTab
                      : first       ? QStyleOptionTab::Beginning
                      : last        ? QStyleOptionTab::End
                                    : QStyleOptionTab::Middle;
    option.selectedPosition = QStyleOptionTab::NotAdjacent;
    if (index == current_) {
        option.state |= QStyle::State_Selected;
        if (hasFocus()) option.state |= QStyle::State_HasFocus;
    } else if (current_ >= 0 && tabs_[current_].row == tab.row) {
        if (index == current_ - 1) option.selectedPosition = QStyleOptionTab::NextIsSelected;
        if (index == current_ + 1) option.selectedPosition = QStyleOptionTab::PreviousIsSelected;
    }
    style()->drawControl(QStyle::CE_TabBarTab, &option, &painter, this);
}

void PageControl::mousePressEvent(QMouseEvent* event) {
    for (int i = 0; i < count(); ++i) {
        if (tabs_[i].rect.contains(event->position().toPoint())) {
            setFocus(Qt::MouseFocusReason);
            setCurrentIndex(i);
            return;
        }
    }
    QWidget::mousePressEvent(event);
}

void PageControl::step(int delta, bool wrap) {
    if (count() == 0) return;
    int next = current_ + delta;
    if (wrap)
        next = (next + count()) % count();
    else if (next < 0 || next >= count())
        return;
    setCurrentIndex(next);
}

// The arrow keys turn the pages while the tabs themselves have the focus.
void PageControl::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_Right:
        case Qt::Key_Down:
            if (!hasFocus()) break;
            step(event->key() == Qt::Key_Left || event->key() == Qt::Key_Up ? -1 : 1, false);
            return;
        default:
            break;
    }
    QWidget::keyPressEvent(event);
}

void PageControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutTabs();
}

void PageControl::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) layoutTabs();
}

void PageControl::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void PageControl::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

}  // namespace kestrove
