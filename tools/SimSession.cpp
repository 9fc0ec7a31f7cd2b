#include "SimSession.h"

#include "SimImage.h"

bool PrepareSimImage(const SimOptions& options, RadioImage& image, std::string& error)
{
    image.fill(0xFF);
    if (!options.imagePath.empty() && !LoadSimImage(options.imagePath, image, error))
        return false;
    OverrideIdentity(image, options.productNumber, options.selectionFlag);
    return true;
}

int FinishSimSession(const CloneRadio& radio, const SimOptions& options, std::string& error)
{
    if (radio.GetOutcome() != CloneRadio::Outcome::Complete)
        return kSimExitSessionFailed;
    if (radio.WriteSessionComplete() && !options.savePath.empty() &&
        !SaveSimImage(options.savePath, radio.Image(), error))
        return kSimExitSetupError;
    return kSimExitComplete;
}
