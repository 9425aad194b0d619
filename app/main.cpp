#include <cstdio>
int main() { std::puts("kilnvale"); return 0; }
