#include "objects/shape_object.h"

void CBDrawRect::OnEditProperties() {}
