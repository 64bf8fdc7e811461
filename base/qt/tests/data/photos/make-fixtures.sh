#!/usr/bin/env bash
# Remakes outcrop.jpg and outcrop.tif: tiny grey pictures drawn by ffmpeg and
# tagged by exiv2 with the EXIF, IPTC and XMP values that the photo metadata
# tests expect. Run from this folder.
set -euo pipefail
cd "$(dirname "$0")"
rm -f outcrop.jpg outcrop.tif
ffmpeg -loglevel error -f lavfi -i color=c=gray:s=16x16 -frames:v 1 -bitexact outcrop.jpg
ffmpeg -loglevel error -f lavfi -i color=c=gray:s=16x16 -frames:v 1 -bitexact -c:v tiff -pix_fmt gray outcrop.tif

for f in outcrop.jpg outcrop.tif; do
  exiv2 -k \
    -M"set Exif.Image.Make Ascii Quarex Field Camera" \
    -M"set Exif.Image.Model Ascii QFC-1" \
    -M"set Exif.Image.Orientation Short 6" \
    -M"set Exif.Image.XResolution Rational 300/1" \
    -M"set Exif.Image.Artist Ascii Geologist Ødegård" \
    -M"set Exif.Photo.DateTimeOriginal Ascii 2023:07:14 09:30:05" \
    -M"set Exif.Photo.ExposureBiasValue SRational -7/10" \
    -M"set Exif.Photo.FocalLength Rational 35/1" \
    -M"set Exif.GPSInfo.GPSLatitudeRef Ascii N" \
    -M"set Exif.GPSInfo.GPSLatitude Rational 57/1 8/1 3050/100" \
    -M"set Exif.GPSInfo.GPSLongitudeRef Ascii W" \
    -M"set Exif.GPSInfo.GPSLongitude Rational 5/1 41/1 1234/100" \
    -M"set Exif.GPSInfo.GPSAltitude Rational 312/1" \
    -M"add Iptc.Application2.Keywords String rock" \
    -M"add Iptc.Application2.Keywords String fold" \
    -M"add Iptc.Application2.Keywords String dyke" \
    -M"set Iptc.Application2.Caption String Folded quartzite at the road cut" \
    -M"set Iptc.Application2.City String Ullapool" \
    -M"set Xmp.dc.title lang=x-default Road cut" \
    modify "$f"
done
