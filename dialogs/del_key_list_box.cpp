/*
 * Reports the Delete key to the owner, then still passes it to the base list.
 */
#include "dialogs/del_key_list_box.h"

#include <QKeyEvent>

void CDelKeyListBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete) Q_EMIT deleteRequested();
    QListWidget::keyPressEvent(event);
}
