// The small-block pool against plain operator new, on the short strings the library returns.
#include <kivcore/kivcore.h>

#include <benchmark/benchmark.h>

#include <string>

namespace {

using HeapUTF16 = std::basic_string<char16_t>;

template <typename String>
void StringLifetimes(benchmark::State& state) {
    const auto length = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        String a(length, u'a');
        String b(length + 5, u'b');
        benchmark::DoNotOptimize(a.data());
        benchmark::DoNotOptimize(b.data());
    }
}

void BM_PooledUTF16String(benchmark::State& state) { StringLifetimes<kivcore::UTF16String>(state); }
void BM_HeapUTF16String(benchmark::State& state) { StringLifetimes<HeapUTF16>(state); }
BENCHMARK(BM_PooledUTF16String)->Arg(12)->Arg(40)->Arg(120)->Arg(400);
BENCHMARK(BM_HeapUTF16String)->Arg(12)->Arg(40)->Arg(120)->Arg(400);

void BM_PooledVectorOfRows(benchmark::State& state) {
    for (auto _ : state) {
        kivcore::utility::SmallBlockAllocator::vector<kivcore::utility::SmallBlockAllocator::vector<double>> m(6);
        for (auto& row : m) row.assign(6, 0.0);
        benchmark::DoNotOptimize(m.data());
    }
}
void BM_HeapVectorOfRows(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<std::vector<double>> m(6);
        for (auto& row : m) row.assign(6, 0.0);
        benchmark::DoNotOptimize(m.data());
    }
}
BENCHMARK(BM_PooledVectorOfRows);
BENCHMARK(BM_HeapVectorOfRows);

void BM_NumberToString(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(kivcore::utility::NumberToString(29.97002997, 1, 2, 4, 31));
}
BENCHMARK(BM_NumberToString);

}  // namespace

namespace {

// The allocator's own cost, without any container around it.
void BM_PoolAllocateDispose(benchmark::State& state) {
    const auto bytes = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        void* a = kivcore::utility::SmallBlockAllocator::Allocate(bytes);
        benchmark::DoNotOptimize(a);
        kivcore::utility::SmallBlockAllocator::Dispose(a, bytes);
    }
}
void BM_HeapNewDelete(benchmark::State& state) {
    const auto bytes = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        void* a = ::operator new(bytes);
        benchmark::DoNotOptimize(a);
        ::operator delete(a, bytes);
    }
}
BENCHMARK(BM_PoolAllocateDispose)->Arg(32)->Arg(128);
BENCHMARK(BM_HeapNewDelete)->Arg(32)->Arg(128);

}  // namespace

namespace {

// A UTF-16 stream that keeps every code unit against the standard one over the same allocator: a
// timecode field's worth of text written piece by piece (eight pieces and three single units), and
// one unit at a time. Arg(0) is kivcore's stream, Arg(1) std::basic_ostringstream.
using StdUTF16Stream =
    std::basic_ostringstream<char16_t, std::char_traits<char16_t>, kivcore::utility::STLAllocator<char16_t>>;

template <typename Stream>
void WritePieces(benchmark::State& state) {
    const kivcore::UTF16String piece(u"01");
    for (auto _ : state) {
        Stream out;
        for (int i = 0; i < 8; ++i) out << piece;
        out << u':' << u';' << u':';
        benchmark::DoNotOptimize(out.str());
    }
}
template <typename Stream>
void WriteUnits(benchmark::State& state) {
    for (auto _ : state) {
        Stream out;
        for (char16_t c = 0; c < 1000; ++c) out.put(c);
        benchmark::DoNotOptimize(out.str());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
void BM_UTF16StreamPieces(benchmark::State& state) {
    state.range(0) == 0 ? WritePieces<kivcore::oUTF16StringStream>(state) : WritePieces<StdUTF16Stream>(state);
}
void BM_UTF16StreamUnits(benchmark::State& state) {
    state.range(0) == 0 ? WriteUnits<kivcore::oUTF16StringStream>(state) : WriteUnits<StdUTF16Stream>(state);
}
BENCHMARK(BM_UTF16StreamPieces)->Arg(0)->Arg(1);
BENCHMARK(BM_UTF16StreamUnits)->Arg(0)->Arg(1);

}  // namespace
