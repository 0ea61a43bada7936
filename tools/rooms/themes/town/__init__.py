"""The Ghost Town: what the drowned town's themes share."""
