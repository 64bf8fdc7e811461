#include "base/qt/photos/Iptc.h"

#include "base/qt/photos/PhotoBytes.h"

#include <QIODevice>

#include <algorithm>

namespace rkBase {

namespace {

const QByteArray kDatasetMarker("\x1C\x02", 2);

// Bytes compared as unsigned values from the first on; a prefix sorts first.
bool bytesBefore(const QByteArray& a, const QByteArray& b)
{
    return std::lexicographical_compare(a.cbegin(), a.cend(), b.cbegin(), b.cend(),
        [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
}

} // namespace

Iptc::Iptc(QObject* parent)
    : Standard(parent)
{
    InitRepeatableTags();
    InitTagNames();
}

bool Iptc::Init(QIODevice* file, qint64 start)
{
    set_file(file);
    set_file_start_offset(start);
    if (!file)
        return false;
    return ReadRecord();
}

bool Iptc::ReadRecord()
{
    QIODevice* device = file();
    PhotoBytes::seekTo(device, file_start_offset());
    QMultiHash<Tag, qint64> offsets;
    for (;;) {
        if (device->read(2) != kDatasetMarker)
            break;
        const qint64 position = device->pos();
        const QByteArray number = device->read(1);
        if (number.isEmpty())
            break;
        const auto tag = static_cast<Tag>(static_cast<unsigned char>(number.at(0)));
        // Every dataset, known or not, is passed over by its size, so that the
        // next marker test falls on the next dataset.
        const qint64 size = PhotoBytes::toCount(device->read(2));
        PhotoBytes::seekTo(device, position + 3 + size);

        if (repeatable_tags().contains(tag)) {
            offsets.insert(tag, position);
        } else {
            offsets.remove(tag);
            offsets.insert(tag, position);
        }
    }
    if (offsets.isEmpty())
        return false;
    set_tag_offsets(offsets);
    return true;
}

QByteArray Iptc::ReadDataSet(qint64 position)
{
    QIODevice* device = file();
    if (!device)
        return QByteArray();
    PhotoBytes::seekTo(device, position);
    const QByteArray number = device->read(1);
    if (number.isEmpty())
        return QByteArray();
    const auto tag = static_cast<Tag>(static_cast<unsigned char>(number.at(0)));
    if (!m_tagNames.contains(tag))
        return QByteArray();
    const qint64 size = PhotoBytes::toCount(device->read(2));
    return PhotoBytes::readBounded(device, size);
}

QByteArray Iptc::Value(Tag tag)
{
    // QMultiHash hands out the value inserted last first.
    const auto it = m_tagOffsets.constFind(tag);
    if (it == m_tagOffsets.constEnd())
        return QByteArray();
    return ReadDataSet(it.value());
}

QList<QByteArray> Iptc::Values(Tag tag)
{
    QList<QByteArray> values;
    const QList<qint64> positions = m_tagOffsets.values(tag);
    for (qint64 position : positions)
        values.append(ReadDataSet(position));
    std::stable_sort(values.begin(), values.end(), bytesBefore);
    return values;
}

QHash<Iptc::Tag, QString> Iptc::tag_names() const
{
    return m_tagNames;
}

QList<Iptc::Tag> Iptc::repeatable_tags() const
{
    return m_repeatableTags;
}

void Iptc::set_repeatable_tags(QList<Tag> tags)
{
    m_repeatableTags = tags;
}

QMultiHash<Iptc::Tag, qint64> Iptc::tag_offsets() const
{
    return m_tagOffsets;
}

void Iptc::set_tag_names(QHash<Tag, QString> names)
{
    m_tagNames = names;
}

void Iptc::set_tag_offsets(QMultiHash<Tag, qint64> offsets)
{
    m_tagOffsets = offsets;
}

void Iptc::InitRepeatableTags()
{
    set_repeatable_tags({ObjectAttributeReference, SubjectReference, SupplementalCategory, Keywords,
        ContentLocationCode, ContentLocationName, ReferenceService, ReferenceDate, ReferenceNumber, ByLine,
        ByLineTitle, Contact, WriterEditor});
}

void Iptc::InitTagNames()
{
    QHash<Tag, QString> names;
    names.insert(RecordVersion, tr("Record Version"));
    names.insert(ObjectTypeReference, tr("Object Type Reference"));
    names.insert(ObjectAttributeReference, tr("Object Attribute Reference"));
    names.insert(ObjectName, tr("Object Name"));
    names.insert(EditStatus, tr("Edit Status"));
    names.insert(EditorialUpdate, tr("Editorial Update"));
    names.insert(Urgency, tr("Urgency"));
    names.insert(SubjectReference, tr("Subject Reference"));
    names.insert(Category, tr("Category"));
    names.insert(SupplementalCategory, tr("Supplemental Category"));
    names.insert(FixtureIdentifier, tr("Fixture Identifier"));
    names.insert(Keywords, tr("Keywords"));
    names.insert(ContentLocationCode, tr("Content Location Code"));
    names.insert(ContentLocationName, tr("Content Location Name"));
    names.insert(ReleaseDate, tr("Release Date"));
    names.insert(ReleaseTime, tr("Release Time"));
    names.insert(ExpirationDate, tr("Expiration Date"));
    names.insert(ExpirationTime, tr("Expiration Time"));
    names.insert(SpecialInstructions, tr("Special Instructions"));
    names.insert(ActionAdvised, tr("Action Advised"));
    names.insert(ReferenceService, tr("Reference Service"));
    names.insert(ReferenceDate, tr("Reference Date"));
    names.insert(ReferenceNumber, tr("Reference Number"));
    names.insert(DateCreated, tr("Date Created"));
    names.insert(TimeCreated, tr("Time Created"));
    names.insert(DigitalCreationDate, tr("Digital Creation Date"));
    names.insert(DigitalCreationTime, tr("Digital Creation Time"));
    names.insert(OriginatingProgram, tr("Originating Program"));
    names.insert(ProgramVersion, tr("Program Version"));
    names.insert(ObjectCycle, tr("Object Cycle"));
    names.insert(ByLine, tr("By Line"));
    names.insert(ByLineTitle, tr("By Line Title"));
    names.insert(City, tr("City"));
    names.insert(SubLocation, tr("Sub Location"));
    names.insert(ProvinceState, tr("Province State"));
    names.insert(CountryPrimaryLocationCode, tr("Country Primary Location Code"));
    names.insert(CountryPrimaryLocationName, tr("Country Primary Location Name"));
    names.insert(OriginalTransmissionReference, tr("Original Transmission Reference"));
    names.insert(Headline, tr("Headline"));
    names.insert(Credit, tr("Credit"));
    names.insert(Source, tr("Source"));
    names.insert(CopyrightNotice, tr("Copyright Notice"));
    names.insert(Contact, tr("Contact"));
    names.insert(CaptionAbstract, tr("Caption Abstract"));
    names.insert(WriterEditor, tr("Writer Editor"));
    names.insert(RasterizedCaption, tr("Rasterized Caption"));
    names.insert(ImageType, tr("Image Type"));
    names.insert(ImageOrientation, tr("Image Orientation"));
    names.insert(LanguageIdentifier, tr("Language Identifier"));
    names.insert(AudioType, tr("Audio Type"));
    names.insert(AudioSamplingRate, tr("Audio Sampling Rate"));
    names.insert(AudioSamplingResolution, tr("Audio Sampling Resolution"));
    names.insert(AudioDuration, tr("Audio Duration"));
    names.insert(AudioOutcue, tr("Audio Outcue"));
    names.insert(ObjectDataPreviewFileFormat, tr("Object Data Preview File Format"));
    names.insert(ObjectDataPreviewFileFormatVersion, tr("Object Data Preview File Format Version"));
    names.insert(ObjectDataPreviewData, tr("Object Data Preview Data"));
    set_tag_names(names);
}

} // namespace rkBase
