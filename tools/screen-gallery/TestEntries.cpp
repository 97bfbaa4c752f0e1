#include "GalleryEntry.h"

GalleryEntries testEntries()
{
    return {};
}
