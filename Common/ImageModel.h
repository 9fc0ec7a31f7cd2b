#pragma once

#include "HChannelTableContext.h"
#include "ModelSettings.h"
#include "RadioImage.h"

#include <array>
#include <memory>

class HChannelParams;
class HUsaChannelParams;
class HIntlChannelParams;
class HCanadaChannelParams;
class HExpChannelParams;
class HWXChannelParams;
class HAvailableChannelParams;

// The image being edited and the six parameter objects decoded from it, with the settings those
// objects consult. The program has one process-wide instance (TheImageModel()); a test can build
// its own.
//
// The six objects are created together, in the order USA, INTL, CANADA, EXP, available groups,
// WX, and deleted together in the same order. References handed out by the accessors stay valid
// until the next Rebuild() or the model's end.
class HImageModel : public HModelSettings, private HChannelTableContext {
public:
    HImageModel();
    ~HImageModel() override;
    HImageModel(const HImageModel&) = delete;
    HImageModel& operator=(const HImageModel&) = delete;

    // Throws away the image and the six objects and builds them anew: the image all zero, the
    // objects holding their field defaults (a new document, a product type switch, a load).
    void Rebuild();

    // Zeroes the image, then copies the built-in default image of productType (4 SV62A,
    // 5 SV62B) over it; any other type leaves the image all zero.
    void CopyDefaultImage(int productType);

    // USA, INTL, CANADA, EXP and WX tables, then the available groups.
    void DecodeAllParams();
    // USA, INTL, CANADA, EXP and WX tables, then the available groups' presets and check-and-encode.
    void EncodeAllParams();
    // The image as EncodeAllParams would leave it, while the image and the available groups stay
    // as they are.
    RadioImage EncodedImage();

    RadioImage& Image() { return *m_image; }
    const RadioImage& Image() const { return *m_image; }

    HUsaChannelParams& Usa() { return *m_usa; }
    HIntlChannelParams& Intl() { return *m_intl; }
    HCanadaChannelParams& Canada() { return *m_canada; }
    HExpChannelParams& Exp() { return *m_exp; }
    HWXChannelParams& WX() { return *m_wx; }
    HAvailableChannelParams& AvailableChannel() { return *m_availableChannel; }
    const HUsaChannelParams& Usa() const { return *m_usa; }
    const HIntlChannelParams& Intl() const { return *m_intl; }
    const HCanadaChannelParams& Canada() const { return *m_canada; }
    const HExpChannelParams& Exp() const { return *m_exp; }
    const HWXChannelParams& WX() const { return *m_wx; }
    const HAvailableChannelParams& AvailableChannel() const { return *m_availableChannel; }

    // The table of a ChannelGroupCode (0 USA, 1 INTL, 2 CANADA, 3 WX, 4 EXP); null for any other.
    HChannelParams* ChannelTable(int groupCode);
    const HChannelParams* ChannelTable(int groupCode) const;

    const HModelSettings& Settings() const { return *this; }
    void SetSettings(const HModelSettings& settings) { static_cast<HModelSettings&>(*this) = settings; }

private:
    // What the marine tables ask of the model: the marine channel default and the presets.
    int GetDefaultChannelIndex() const override { return DefaultChannelIndex; }
    bool IsPresetChannel(int groupCode, int index) const override;

    void CreateObjects();
    void DestroyObjects();
    std::array<HChannelParams*, 5> TablesInCodecOrder();
    void EncodeAllParamsInto(RadioImage& image, HAvailableChannelParams& availableChannel);

    std::unique_ptr<RadioImage> m_image;
    std::unique_ptr<HUsaChannelParams> m_usa;
    std::unique_ptr<HIntlChannelParams> m_intl;
    std::unique_ptr<HCanadaChannelParams> m_canada;
    std::unique_ptr<HExpChannelParams> m_exp;
    std::unique_ptr<HAvailableChannelParams> m_availableChannel;
    std::unique_ptr<HWXChannelParams> m_wx;
};

// The program's one image model.
HImageModel& TheImageModel();
