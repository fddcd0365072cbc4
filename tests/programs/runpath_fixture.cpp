// Linked with a RUNPATH of empty entries for test_runpath; it is never run.
int main() {
    return 0;
}
