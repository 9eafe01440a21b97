#pragma once

// The lock that keeps a second instance of the program from opening a document this one has
// open: a lock file in the user's runtime folder, named from the document's canonical path.

#include <QString>

// The document file types: the current "cv3" and the older editions, which are read but never
// written over.
bool HasDocumentExtension(const QString& path);
// The older editions' extensions only; "cw2" is one of them.
bool HasOldDocumentExtension(const QString& path);

// The path a lock is known by: the canonical path of an existing file, else the absolute one.
QString DocumentLockKey(const QString& path);
// Two paths that name the same document file.
bool IsSameDocumentPath(const QString& a, const QString& b);
