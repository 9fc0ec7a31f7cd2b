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

    void ShowStatus(const std::string& text) override { statuses.push_back(text); }
    void SetProgressRange(int low, int high) override { ranges.emplace_back(low, high); }
    void SetProgressPos(int position) override { positions.push_back(position); }
    void UploadedProduct(int productType) override { uploadedProducts.push_back(productType); }
};
