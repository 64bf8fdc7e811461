#pragma once

#include <QColor>
#include <QPointF>
#include <QString>
#include <QVector>

namespace rkBase {

// The display settings and geometry of one seismic image, kept by value by the
// model's SEG-Y images and slices and copied freely. It names the sample format
// the image came from (20: a plain picture, no SEG-Y data), its colours and
// value ranges, the sampling of its traces and the positions of its traces in
// map coordinates, with one texture coordinate and trace number per position.
// Heights are model elevations: `m_max_z` is the top of the image, `m_min_z`
// its base.
class SegyInfo
{
public:
    SegyInfo() = default;
    SegyInfo(const SegyInfo&) = default;
    SegyInfo& operator=(const SegyInfo&) = default;
    ~SegyInfo() = default;

    int m_index2d = 0;
    // Internal sample format code of the SEG-Y reader; 20 stands for an image
    // without SEG-Y data.
    int m_original_format = 20;
    QColor m_top_colour;
    QColor m_mid_colour;
    QColor m_base_colour;
    int m_num_colours = 0;
    // The value range mapped onto the colours.
    double m_min_range = 0.0;
    double m_max_range = 0.0;
    // The smallest and largest sample value of the data.
    double m_min_clipped_value = 0.0;
    double m_max_clipped_value = 0.0;
    int m_trace_interval = 0;
    int m_sample_interval = 0;
    double m_sample_time = 0.0;
    int m_samples_per_trace = 0;
    int m_start_trace = 0;
    int m_end_trace = 0;
    bool m_position_locked = false;
    bool m_in_time = false;
    QString m_image_path;
    QString m_image_name;
    QString m_attribute_type = QStringLiteral("Amplitude");
    int m_seismic_type = 0;
    int m_seismic_number = -1;
    bool m_position_changed = false;
    bool m_image_edited = false;
    // Trace positions of the image, each with its texture coordinate and
    // trace number.
    QVector<QPointF> m_points;
    QVector<double> m_texture_coords;
    QVector<double> m_point_trace_numbers;
    double m_max_z = 0.0;
    double m_min_z = 0.0;
    // The positions of the individual traces of the file with their numbers;
    // each number list is either empty or has one entry per point.
    QVector<QPointF> m_trace_line_points;
    QVector<double> m_trace_line_numbers;
    QVector<double> m_trace_line_cdps;
    int m_trace_info = 1;
};

} // namespace rkBase
