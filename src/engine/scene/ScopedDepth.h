#pragma once
// ScopedDepth: counts how deeply a list is being walked, so that entries removed by callbacks during the
// walk are only marked, and the list is compacted once nobody walks it any more.

namespace brim {

class ScopedDepth {
public:
    explicit ScopedDepth(int& ioDepth) : depth(ioDepth) { ++depth; }
    ScopedDepth(const ScopedDepth&) = delete;
    ScopedDepth& operator=(const ScopedDepth&) = delete;
    ~ScopedDepth() { --depth; }

private:
    int& depth;
};

}  // namespace brim
