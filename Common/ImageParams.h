#pragma once

#include "HATISParams.h"
#include "HCommonParams.h"
#include "HDSCParams.h"
#include "HSameCodeParams.h"
#include "ImageModel.h"
#include "RadioImage.h"

// The ten parameter objects of one image, decoded and encoded together: the five channel tables
// and the available groups (in a model of their own, wired to each other as the document's are,
// so the group checks see these channels) and the common, DSC, ATIS and SAME objects. It serves
// whatever takes a whole image apart outside the document: the download's settings transfer, the
// command line's dump, the report, the comparison of two images and the tests.
class HImageParams {
public:
    explicit HImageParams(const HModelSettings& settings = {});

    // Copies the image and decodes every object from it, in the order common, DSC, ATIS, the USA,
    // INTL, CANADA, weather and EXP tables, the available groups (whose checks consult the
    // tables), SAME.
    void Decode(const RadioImage& image);
    // Encodes every object into the image: the settings (EncodeSettings), then the radio's
    // identity, DSC and SAME. Bytes that no field covers keep their values.
    void Encode(RadioImage& image);
    // Encodes every object but the radio's identity (DSC and SAME), in the order the available
    // groups (presets, then the checks, which run on this image), common, ATIS (which renews the
    // block checksum), the five tables.
    void EncodeSettings(RadioImage& image);

    // The image last decoded.
    const RadioImage& Image() const { return m_model.Image(); }
    const HModelSettings& Settings() const { return m_model.Settings(); }

    const HImageModel& Model() const { return m_model; }
    const HCommonParams& Common() const { return m_common; }
    const HDSCParams& Dsc() const { return m_dsc; }
    const HATISParams& Atis() const { return m_atis; }
    const HSameCodeParams& Same() const { return m_same; }
    HImageModel& Model() { return m_model; }
    HCommonParams& Common() { return m_common; }
    HATISParams& Atis() { return m_atis; }

private:
    HImageModel m_model;
    HCommonParams m_common;
    HDSCParams m_dsc;
    HATISParams m_atis;
    HSameCodeParams m_same;
};
