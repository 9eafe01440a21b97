#pragma once

#include <QListWidget>

// A list whose Delete key asks its owner to remove the selected entry, as its delete button would.
class CDelKeyListBox : public QListWidget {
    Q_OBJECT

public:
    using QListWidget::QListWidget;

Q_SIGNALS:
    void deleteRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
