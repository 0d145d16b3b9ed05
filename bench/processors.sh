# Sourced by the benchmarks that compare separate processes. Their timed runs go on one
# processor, the last: unpinned, one process here may run up to half as fast again as the next,
# which drowns the difference between the sides. A run whose engine compiles in the background,
# as a browser's does, goes on the last two.
last_processor=$(($(nproc) - 1))
on_one_processor=(taskset -c "$last_processor")
on_two_processors=(taskset -c "$((last_processor > 0 ? last_processor - 1 : 0)),$last_processor")
