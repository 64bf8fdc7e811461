#include "base/qt/photos/Image.h"

#include "base/qt/photos/Jpeg.h"
#include "base/qt/photos/Tiff.h"

namespace rkBase {

Image::Image(const QString& path)
    : File(path)
{
    GuessType();
}

Image::Image(QByteArray* data)
    : File(data)
{
    GuessType();
}

Image::Image(QIODevice* device)
    : File(device)
{
    GuessType();
}

bool Image::IsValid()
{
    return file_type() != InvalidFile;
}

FileType Image::file_type() const
{
    return m_fileType;
}

void Image::set_file_type(FileType type)
{
    m_fileType = type;
}

void Image::GuessType()
{
    if (!device()) {
        set_file_type(InvalidFile);
        return;
    }
    auto* jpeg = new Jpeg(device());
    if (jpeg->IsValid()) {
        jpeg->setParent(this);
        set_file_type(JpegFile);
        m_exif = jpeg->exif();
        m_iptc = jpeg->iptc();
        m_xmp = jpeg->xmp();
        return;
    }
    delete jpeg;

    auto* tiff = new Tiff(device());
    if (tiff->IsValid()) {
        tiff->setParent(this);
        set_file_type(TiffFile);
        m_exif = tiff->exif();
        m_iptc = tiff->iptc();
        m_xmp = tiff->xmp();
        return;
    }
    delete tiff;
    set_file_type(InvalidFile);
}

} // namespace rkBase
