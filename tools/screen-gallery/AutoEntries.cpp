#include "GalleryEntry.h"

GalleryEntries autoEntries()
{
    return {};
}
