#pragma once

// Moves a splitter's bar by the keyboard: the arrow keys move it, Enter keeps the new place and
// Escape puts it back. It deletes itself when done.

#include <QObject>

#include <functional>

class QSplitter;

class SplitterKeyTracker : public QObject {
public:
    // `placed` is told the bar's new position when Enter keeps it.
    SplitterKeyTracker(QSplitter& splitter, std::function<void(int)> placed);
    ~SplitterKeyTracker() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MoveBy(int pixels);
    void Finish(bool keep);

    QSplitter& m_splitter;
    std::function<void(int)> m_placed;
    QList<int> m_startSizes;
};
