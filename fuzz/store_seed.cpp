// Writes a preferences file as the game leaves it, for the store target to start from.
//   fuzz_store_seed FILE
#include <cstdio>

#include "engine/store/sqlite_pref_store.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_store_seed FILE\n");
        return 2;
    }
    {
        auto store = fo::SqlitePrefStore::open(argv[1], nullptr);
        if (!store || !store->persistent()) return 1;
        store->setInt("AllTimesRed", 12);
        store->setInt("PingPong_Blue", 3);
        store->setFloat("contYVal", 412.5f);
        store->setString("Favourites", "PingPong,Pool");
    }
    return 0;
}
