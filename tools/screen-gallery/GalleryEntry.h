#pragma once

#include <QString>
#include <QVector>

#include <functional>

class Shot;

// One picture of the gallery: a screen in one state, rendered in every
// language. The name is the picture's file name without ".png" and stays the
// same from render to render, so that two renders compare file by file.
struct GalleryEntry
{
    QString name;
    // The part of the program the screen belongs to; the index groups by it.
    QString area;
    // What the picture shows, for the index.
    QString caption;
    // Builds the screen as a local object, drives it to its state through
    // the shot's script and takes the picture (Shot::exec, Shot::show).
    std::function<void(Shot &)> render;
};

using GalleryEntries = QVector<GalleryEntry>;

// The screens of each part of the program, in the order the index shows them.
GalleryEntries appEntries();
GalleryEntries testEntries();
GalleryEntries powerEntries();
GalleryEntries autoEntries();
GalleryEntries dataEntries();
GalleryEntries storeEntries();
// Last: the measurement calibration takes the measurement link for good.
GalleryEntries serviceEntries();
