#include "GalleryEntry.h"

GalleryEntries powerEntries()
{
    return {};
}
