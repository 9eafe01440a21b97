/*
 * Builds the message for an unreadable file by putting its bare name in place of the resource's
 * %s.
 */
#include "image/image_messages.h"

#include "res/string_table.h"

#include <QFileInfo>

namespace {

// "%s\nを読み込むことが出来ません。"
constexpr unsigned kCannotReadFile = 61672;

} // namespace

QString CannotReadFileMessage(const QString& path)
{
    return res::LoadString(kCannotReadFile).replace(QStringLiteral("%s"), QFileInfo(path).fileName());
}
