#pragma once

#include "platform/archive.h"

#include <QByteArray>

#include <functional>

// The cause of the archive exception that `read` raises when it loads `data`; a test failure
// when it raises none.
CArchiveException::Cause LoadFailure(const QByteArray& data, const std::function<void(CArchive&)>& read);
