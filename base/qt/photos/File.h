#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QIODevice;

namespace rkBase {

class Exif;
class Iptc;
class Xmp;

// Base of the photo files: opens the photograph (a path, bytes in memory or a
// caller's device) and holds the metadata readers that a subclass finds in it,
// each null when the photograph lacks that kind of metadata. The QFile or
// QBuffer it makes, and the readers, are its QObject children; a caller's device
// is neither owned nor opened, and must stay readable while the readers are used.
class File : public QObject
{
public:
    explicit File(const QString& path);
    explicit File(QByteArray* data);
    explicit File(QIODevice* device);

    Exif* exif() const;
    QIODevice* device() const;
    Iptc* iptc() const;
    Xmp* xmp() const;

    virtual bool IsValid();

protected:
    // Finds the readers, once, when the photograph is valid.
    void InitMetadata();

    Exif* m_exif = nullptr;
    QIODevice* m_device = nullptr;
    Iptc* m_iptc = nullptr;
    Xmp* m_xmp = nullptr;

private:
    virtual void InitExif();
    virtual void InitIptc();
    virtual void InitXmp();
};

} // namespace rkBase
