#pragma once

#include "HCommObserver.h"

#include <string>
#include <vector>

// Records everything a transfer reports.
class RecordingObserver : public HCommObserver {
public:
    std::vector<std::string> statuses;
    std::vector<std::pair<int, int>> ranges;
    std::vector<int> positions;
    std::vector<int> uploadedProducts;
    std::vector<RadioImage> radioImagesRead;  // a download's, before it wrote anything
    RadioImage* document = nullptr;           // takes an uploaded image, as the frame's document does
    bool keepsRadioImage = true;              // whether a download's image is kept, as a backup is

    void ShowStatus(const std::string& text) override { statuses.push_back(text); }
    void SetProgressRange(int low, int high) override { ranges.emplace_back(low, high); }
    void SetProgressPos(int position) override { positions.push_back(position); }
    void Uploaded(const RadioImage& image, int productType) override
    {
        if (document)
            *document = image;
        uploadedProducts.push_back(productType);
    }
    bool RadioImageRead(const RadioImage& image, int) override
    {
        radioImagesRead.push_back(image);
        return keepsRadioImage;
    }
};
