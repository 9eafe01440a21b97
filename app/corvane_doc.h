#pragma once

#include "platform/document.h"

// The document: objects, background image, table data and guides over one form.
class CCorvaneDoc : public CDocument {
};
