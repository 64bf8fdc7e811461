#pragma once

#include "base/qt/photos/Standard.h"

namespace rkBase {

// Decides whether a photograph carries an XMP packet at a position by testing
// the packet wrapper (the xpacket processing instructions); the XML inside is
// not parsed. The device is shared and not owned.
class Xmp : public Standard
{
    Q_OBJECT

public:
    explicit Xmp(QObject* parent = nullptr);

    // False only for a block that begins with the full packet header and has
    // no trailer of a writable packet before the end of the device; a block
    // without the wrapper is accepted as it stands.
    bool Init(QIODevice* file, qint64 start);
};

} // namespace rkBase
