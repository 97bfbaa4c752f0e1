#include "GalleryEntry.h"

GalleryEntries storeEntries()
{
    return {};
}
