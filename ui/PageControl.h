// A tab control whose tabs wrap into several rows when they do not fit in one, as the
// window's six tabs need. The row of the front tab always lies next to the page, the
// others above it in turn, so the front tab stays joined to its page. Ctrl+Tab and
// Ctrl+Shift+Tab turn the pages from anywhere in the window.
#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

namespace kestrove {

class PageControl : public QWidget {
    Q_OBJECT
  public:
    explicit PageControl(QWidget* parent);

    // A new page at the end, named for the tests and for the tab order.
    QWidget* addPage(const QString& objectName, const QString& caption);
    int count() const { return static_cast<int>(tabs_.size()); }
    QWidget* page(int index) const { return tabs_.at(index).page; }
    QString caption(int index) const { return tabs_.at(index).caption; }
    int currentIndex() const { return current_; }
    void setCurrentIndex(int index);
    QRect tabRect(int index) const { return tabs_.at(index).rect; }
    int rowCount() const { return rowCount_; }
    // The size each page has while the control has that size.
    QSize pageSizeAt(QSize size) const;

  signals:
    void currentChanged(int index);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    struct Tab {
        QString caption;
        QWidget* page;
        QRect rect;
        int row = 0;
    };

    void layoutTabs();
    void packRows(int width, QList<int>& rowStarts) const;
    int frameTop(int rows) const;
    int tabWidth(const Tab& tab) const;
    int rowHeight() const;
    QRect tabsRect() const;
    QRect frameRect() const;
    QRect pageRect() const;
    void drawTab(QPainter& painter, int index) const;
    void step(int delta, bool wrap);
    QWidget* firstStopOn(QWidget* page);

    QList<Tab> tabs_;
    int current_ = -1;
    int rowCount_ = 0;
};

}  // namespace kestrove
