/*
 * Hands out one choice that lives for the whole run.
 */
#include "app/image_object_file_choice.h"

ImageObjectFileChoice& RememberedImageObjectFile()
{
    static ImageObjectFileChoice choice;
    return choice;
}
