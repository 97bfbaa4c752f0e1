#include "GalleryEntry.h"

GalleryEntries dataEntries()
{
    return {};
}
